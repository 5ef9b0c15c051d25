// What Windows shows of quiravel.exe, read back as Windows reads it: the
// Details tab (the version of VERSION), the icon and the manifest.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Takes an absolute Unix path, Z: being the drive Wine maps to the root: /build/x becomes
// Z:\build\x. Each char is widened by itself, so the path has to be ASCII.
std::wstring windows_path(std::string_view path) {
    std::wstring out = L"Z:";
    for (const char c : path) out += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return out;
}

const std::wstring program = windows_path(QUIRAVEL_PROGRAM);

// VERSION's "MAJOR.MINOR.PATCH".
std::vector<int> version_parts(const std::string& version) {
    // For "1.20.3" the loop cuts at the dots and pushes 1 and 20; the piece after the last dot, 3,
    // is pushed after it. An empty piece makes stoi throw.
    std::vector<int> parts;
    std::size_t from = 0;
    for (std::size_t dot; (dot = version.find('.', from)) != std::string::npos; from = dot + 1)
        parts.push_back(std::stoi(version.substr(from, dot - from)));
    parts.push_back(std::stoi(version.substr(from)));
    return parts;
}

// Drops the line's trailing blanks and any CR. On a blank line find_last_not_of gives npos, and
// npos + 1 wraps to 0, so the result is empty.
std::string version() {
    std::ifstream in(windows_path(QUIRAVEL_VERSION_FILE).c_str());
    std::string line;
    std::getline(in, line);
    return line.substr(0, line.find_last_not_of(" \r\n") + 1);
}

TEST(Program, TellsItsVersionAndName) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    ASSERT_GT(size, 0U) << "no version resource";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, info.data()));
    void* value = nullptr;
    UINT length = 0;
    // The root block is the fixed, numeric part of the resource. The pointer leads into info,
    // which must outlive it.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    const std::string expected = version();
    const std::vector<int> parts = version_parts(expected);
    // Stops the test before parts is indexed with fewer than three numbers.
    ASSERT_EQ(parts.size(), 3U) << expected;
    // Two numbers are packed in each DWORD: 1.20.3 has 0x00010014 in MS and 3 in the high word of
    // LS.
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), parts[0]);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), parts[1]);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), parts[2]);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    // Looks a string up under the language and code page block 041604B0. A missing entry gives an
    // empty string, so the comparison fails with a readable message and no null pointer is read.
    const auto text = [&](const wchar_t* name) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041604B0\\") + name;
        void* at = nullptr;
        UINT count = 0;
        if (!VerQueryValueW(info.data(), path.c_str(), &at, &count) || count == 0)
            return std::wstring();
        return std::wstring(static_cast<const wchar_t*>(at));
    };
    EXPECT_EQ(text(L"FileVersion"), std::wstring(expected.begin(), expected.end()));
    EXPECT_EQ(text(L"ProductVersion"), std::wstring(expected.begin(), expected.end()));
    EXPECT_EQ(text(L"ProductName"), L"Quiravel");
    EXPECT_EQ(text(L"OriginalFilename"), L"quiravel.exe");
    // Its accents, as written.
    EXPECT_NE(text(L"FileDescription").find(L"Interpreta\u00e7\u00e3o"), std::wstring::npos)
        << "FileDescription";
    EXPECT_NE(text(L"LegalCopyright").find(L"Quiravel"), std::wstring::npos);
}

TEST(Program, HasAnIconAndAManifest) {
    // Mapped as data: the program's code does not run and its imports are not resolved, yet its
    // resources can be found.
    const HMODULE module = LoadLibraryExW(
        program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << GetLastError();
    // RT_GROUP_ICON and RT_MANIFEST, whose macros are the narrow ones here.
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)), nullptr)
        << "no icon";
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << "no manifest";
    const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    // A resource has no terminating zero, so its length comes from SizeofResource.
    const std::string manifest(bytes, SizeofResource(module, found));
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("version=\"" + version() + ".0\""), std::string::npos) << manifest;
    // Comes last because bytes points into the module; manifest is a copy.
    FreeLibrary(module);
}

}  // namespace
