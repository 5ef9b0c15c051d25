#include "console/model/key_decoder.hpp"

#include <algorithm>

#include "codepage/cp850.hpp"

namespace console {

namespace {

bool is_final_byte(std::uint8_t byte) {
    return byte >= 0x40 && byte <= 0x7E;
}
bool is_parameter_or_intermediate(std::uint8_t byte) {
    return byte >= 0x20 && byte <= 0x3F;
}

}  // namespace

namespace {

// The digits of a paste's mark so far (ESC [ 200 ~, ESC [ 201 ~).
bool begins_a_paste_mark(int parameter, int digits) {
    return (digits == 0 && parameter == 0) || (digits == 1 && parameter == 2) ||
           (digits == 2 && parameter == 20) ||
           (digits == 3 && (parameter == 200 || parameter == 201));
}

}  // namespace

Keys KeyDecoder::silence() {
    Keys keys;
    if (state_ == State::escape) keys.add(escape);
    // A paste's mark cut by a slow link is still one: its rest decides.
    if (state_ == State::control_sequence && parameter_only_digits_ &&
        begins_a_paste_mark(parameter_, digits_)) {
        state_ = State::paste_mark;
        return keys;
    }
    if (state_ != State::utf8 && state_ != State::paste_mark) state_ = State::ground;
    return keys;
}

Keys KeyDecoder::finish() {
    Keys keys;
    if (state_ == State::escape) keys.add(escape);
    if (state_ == State::utf8) keys.add(unknown);
    // An unfinished key sequence is dropped as the whole one would be.
    state_ = State::ground;
    utf8_.reset();
    return keys;
}

Keys KeyDecoder::feed(std::uint8_t byte) {
    switch (state_) {
        case State::ground:
            return feed_ground(byte);
        case State::escape:
            if (byte == '[') {
                state_ = State::control_sequence;
                sequence_has_parameters_ = false;
                parameter_ = 0;
                digits_ = 0;
                parameter_only_digits_ = true;
                return {};
            }
            if (byte == 'O') {
                state_ = State::single_shift;
                return {};
            }
            {
                // The Escape stood alone; the byte after it is a key too.
                state_ = State::ground;
                Keys keys;
                keys.add(escape);
                for (std::uint8_t key : feed_ground(byte)) keys.add(key);
                return keys;
            }
        case State::control_sequence:
            // Every letter is a final byte: a sequence is the bytes a terminal
            // sends at once, and what comes after a silence is typing.
            if (!sequence_has_parameters_ && byte == '[') {
                state_ = State::console_function_key;  // ESC [ [ A is F1 on the Linux console
                return {};
            }
            if (is_final_byte(byte)) {
                state_ = State::ground;
                Keys keys;
                if (byte == '~' && parameter_only_digits_ && parameter_ == 200)
                    keys.paste = PasteMark::begins;
                if (byte == '~' && parameter_only_digits_ && parameter_ == 201)
                    keys.paste = PasteMark::ends;
                return keys;
            }
            if (is_parameter_or_intermediate(byte)) {
                sequence_has_parameters_ = true;
                if (byte >= '0' && byte <= '9') {
                    parameter_ = std::min(parameter_ * 10 + (byte - '0'), 1000);
                    digits_ = std::min(digits_ + 1, 4);
                } else {
                    parameter_only_digits_ = false;
                }
                return {};
            }
            // Not a key's sequence after all: the byte is typing of its own.
            state_ = State::ground;
            return feed_ground(byte);
        case State::paste_mark:
            return feed_paste_mark(byte);
        case State::single_shift:
            // A parameter belongs to the key, as after ESC [ (ESC O 5 P).
            if (is_parameter_or_intermediate(byte)) return {};
            state_ = State::ground;
            return is_final_byte(byte) ? Keys{} : feed_ground(byte);
        case State::console_function_key:
            state_ = State::ground;
            return is_final_byte(byte) ? Keys{} : feed_ground(byte);
        case State::utf8:
            return feed_utf8(byte);
    }
    return {};
}

Keys KeyDecoder::feed_paste_mark(std::uint8_t byte) {
    if (byte >= '0' && byte <= '9' &&
        begins_a_paste_mark(parameter_ * 10 + (byte - '0'), digits_ + 1)) {
        parameter_ = parameter_ * 10 + (byte - '0');
        ++digits_;
        return {};
    }
    state_ = State::ground;
    if (byte == '~' && digits_ == 3) {
        Keys keys;
        keys.paste = parameter_ == 200 ? PasteMark::begins : PasteMark::ends;
        return keys;
    }
    // Not a mark: what was cut is dropped, and the byte is typing.
    return feed_ground(byte);
}

Keys KeyDecoder::feed_ground(std::uint8_t byte) {
    Keys keys;
    if (byte == escape) {
        state_ = State::escape;
    } else if (byte < 0x80) {
        keys.add(byte);
    } else if (utf8_.feed(byte) == utf8::Decoder::Step::more) {
        state_ = State::utf8;
    } else {
        keys.add(unknown);  // a stray continuation byte or a lead no UTF-8 uses
    }
    return keys;
}

Keys KeyDecoder::feed_utf8(std::uint8_t byte) {
    Keys keys;
    switch (utf8_.feed(byte)) {
        case utf8::Decoder::Step::more:
            return keys;
        case utf8::Decoder::Step::character:
            state_ = State::ground;
            keys.add(cp850::from_unicode(utf8_.code_point()).value_or(unknown));
            return keys;
        case utf8::Decoder::Step::bad_lead:
        case utf8::Decoder::Step::broken:
            break;
    }
    // The character is broken; the byte that broke it is a key of its own.
    state_ = State::ground;
    keys.add(unknown);
    for (std::uint8_t key : feed_ground(byte)) keys.add(key);
    return keys;
}

}  // namespace console
