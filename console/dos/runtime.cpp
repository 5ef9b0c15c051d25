// What the compiler calls on its own and nothing else provides here: the
// memory and string functions it emits for copies, clears and comparisons,
// and the entry of a pure virtual function. Strings and blocks stay within
// the program's one segment, so the string instructions need no segment of
// their own (ES is DS throughout). Built with -fno-builtin, so that no loop
// here is turned back into a call of itself.

#include <cstddef>

extern "C" {

void* memcpy(void* to, const void* from, std::size_t size) {
    void* out = to;
    asm volatile("rep movsb" : "+D"(to), "+S"(from), "+c"(size) : : "memory");
    return out;
}

void* memmove(void* to, const void* from, std::size_t size) {
    auto* const target = static_cast<unsigned char*>(to);
    const auto* const source = static_cast<const unsigned char*>(from);
    if (target <= source || target >= source + size) return memcpy(to, from, size);
    // Overlapping, the copy goes from the end down.
    for (std::size_t i = size; i > 0; --i) target[i - 1] = source[i - 1];
    return to;
}

void* memset(void* to, int byte, std::size_t size) {
    void* out = to;
    asm volatile("rep stosb" : "+D"(to), "+c"(size) : "a"(byte) : "memory");
    return out;
}

int memcmp(const void* left, const void* right, std::size_t size) {
    const auto* a = static_cast<const unsigned char*>(left);
    const auto* b = static_cast<const unsigned char*>(right);
    for (; size > 0; --size, ++a, ++b)
        if (*a != *b) return *a < *b ? -1 : 1;
    return 0;
}

std::size_t strlen(const char* text) {
    std::size_t size = 0;
    while (text[size] != '\0') ++size;
    return size;
}

int strcmp(const char* left, const char* right) {
    const auto* a = reinterpret_cast<const unsigned char*>(left);
    const auto* b = reinterpret_cast<const unsigned char*>(right);
    for (; *a != '\0' && *a == *b; ++a, ++b) {
    }
    return *a < *b ? -1 : *a > *b ? 1 : 0;
}

// A pure virtual function is never called once its object is built.
void __cxa_pure_virtual() {  // NOLINT(bugprone-reserved-identifier): the compiler's name
    for (;;) {
    }
}

}  // extern "C"
