#pragma once
// Turns the bytes a terminal sends for typed keys into the code page 850
// bytes the program stores: UTF-8 characters become their code page 850
// byte ("?" when the code page lacks one or the UTF-8 is broken), and the
// escape sequences of arrow, function and editing keys vanish. A lone Escape
// is a key of its own; only a short silence after it tells it from the start
// of a sequence, so the caller waits briefly while `awaits_silence()` holds
// and then calls `silence()`. The same silence ends any sequence left
// incomplete, which is then dropped, so that the typing after a cut sequence
// is typing. The rest of a UTF-8 character is waited for as long as it
// takes: however slow the line, it is one key. The marks a terminal puts
// around pasted text (bracketed paste) are told apart from other keys.

#include <array>
#include <cstdint>

#include "codepage/utf8.hpp"

namespace console {

// The keys one byte completed: at most two, as when a byte that cannot
// continue a sequence both ends the broken one and starts afresh.
enum class PasteMark : std::uint8_t { none, begins, ends };
struct Keys {
    std::array<std::uint8_t, 2> bytes{};
    int count = 0;
    PasteMark paste = PasteMark::none;  // the byte completed a paste's mark

    void add(std::uint8_t byte) { bytes[static_cast<std::size_t>(count++)] = byte; }
    const std::uint8_t* begin() const { return bytes.data(); }
    const std::uint8_t* end() const { return bytes.data() + count; }
};

class KeyDecoder {
  public:
    Keys feed(std::uint8_t byte);
    // The wait after an Escape ran out: a lone Escape is a key, and a
    // sequence that stopped short is dropped.
    Keys silence();
    // No more input will come: a held Escape is a key, a cut UTF-8 character "?".
    Keys finish();
    // An Escape or a sequence is held that only a silence tells from a key's
    // sequence still to come.
    bool awaits_silence() const {
        return state_ != State::ground && state_ != State::utf8 && state_ != State::paste_mark;
    }

    static constexpr std::uint8_t unknown = '?';
    static constexpr std::uint8_t escape = 0x1B;

  private:
    enum class State {
        ground,
        escape,
        control_sequence,
        single_shift,
        console_function_key,
        utf8,
        paste_mark,  // a paste's mark cut by a silence: waits for its rest
    };

    Keys feed_ground(std::uint8_t byte);
    Keys feed_utf8(std::uint8_t byte);
    Keys feed_paste_mark(std::uint8_t byte);

    State state_ = State::ground;
    bool sequence_has_parameters_ = false;  // ESC [ [ is a key only right after ESC [
    int parameter_ = 0;                     // the sequence's digits so far, up to 1000
    int digits_ = 0;                        // how many, up to 4
    bool parameter_only_digits_ = true;
    utf8::Decoder utf8_;
};

}  // namespace console
