/*
 * Turns a terminal's input, byte by byte, into single-byte keys, holding an unfinished escape
 * sequence or UTF-8 character in `state_` between calls. A byte that does not fit what was begun
 * sends the decoder back to ground and is read there afresh, so one byte can yield two keys.
 * Complete key sequences such as arrows yield none. Characters past ASCII come out in code page
 * 850, or as `unknown`. While `pending` holds, the reading loop limits its wait and calls
 * `silence` when that runs out.
 */
#include "keyboard.hpp"

#include "cp850.hpp"

namespace console {

namespace {

bool is_final_byte(std::uint8_t byte) {
    return byte >= 0x40 && byte <= 0x7E;
}
bool is_parameter_or_intermediate(std::uint8_t byte) {
    return byte >= 0x20 && byte <= 0x3F;
}

}  // namespace

bool KeyDecoder::pending() const {
    return state_ == State::escape || state_ == State::utf8;
}

Keys KeyDecoder::silence() {
    Keys keys;
    if (state_ == State::escape) keys.add(escape);
    if (state_ == State::utf8) keys.add(unknown);
    // An unfinished key sequence is dropped as the whole one would be.
    state_ = State::ground;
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
                return {};
            }
            if (byte == 'O') {
                state_ = State::single_shift;
                return {};
            }
            {
                // The Escape stood alone; the byte after it is a key too.
                state_ = State::ground;
                // The state is reset first because feed_ground may set it again: Escape twice
                // yields one `escape` and leaves the second waiting.
                Keys keys;
                keys.add(escape);
                for (std::uint8_t key : feed_ground(byte)) keys.add(key);
                return keys;
            }
        case State::control_sequence:
            // Every letter is a final byte, so a sequence never swallows typing.
            if (!sequence_has_parameters_ && byte == '[') {
                state_ = State::console_function_key;  // ESC [ [ A is F1 on the Linux console
                return {};
            }
            // '[' lies in the final range too, so the test for it has to come before this one.
            if (is_final_byte(byte)) {
                state_ = State::ground;
                return {};
            }
            if (is_parameter_or_intermediate(byte)) {
                sequence_has_parameters_ = true;
                return {};
            }
            // Not a key's sequence after all: the byte is typing of its own.
            state_ = State::ground;
            return feed_ground(byte);
        case State::single_shift:
        case State::console_function_key:
            state_ = State::ground;
            // ESC O P yields nothing, while a byte outside the final range, such as another
            // Escape, starts over from ground.
            return is_final_byte(byte) ? Keys{} : feed_ground(byte);
        case State::utf8:
            return feed_utf8(byte);
    }
    return {};
}

Keys KeyDecoder::feed_ground(std::uint8_t byte) {
    Keys keys;
    if (byte == escape) {
        state_ = State::escape;
    } else if (byte < 0x80) {
        keys.add(byte);
    } else {
        start_utf8(byte, keys);
    }
    return keys;
}

void KeyDecoder::start_utf8(std::uint8_t lead, Keys& keys) {
    lowest_next_ = 0x80;
    highest_next_ = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        code_point_ = lead & 0x1F;
        continuations_left_ = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        code_point_ = lead & 0x0F;
        continuations_left_ = 2;
        // The narrowed bounds hold for the second byte only. They refuse overlong forms (after E0
        // and F0), surrogates (after ED) and values above U+10FFFF (after F4).
        if (lead == 0xE0) lowest_next_ = 0xA0;
        if (lead == 0xED) highest_next_ = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        code_point_ = lead & 0x07;
        continuations_left_ = 3;
        if (lead == 0xF0) lowest_next_ = 0x90;
        if (lead == 0xF4) highest_next_ = 0x8F;
    } else {
        keys.add(unknown);  // a stray continuation byte or a lead no UTF-8 uses
        return;
    }
    state_ = State::utf8;
}

Keys KeyDecoder::feed_utf8(std::uint8_t byte) {
    // C3 then 41 yields `unknown` and 'A': the broken character does not swallow the byte that cut
    // it short.
    if (byte < lowest_next_ || byte > highest_next_) {
        state_ = State::ground;
        Keys keys;
        keys.add(unknown);
        for (std::uint8_t key : feed_ground(byte)) keys.add(key);
        return keys;
    }
    // Each continuation adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    code_point_ = (code_point_ << 6) | (byte & 0x3F);
    lowest_next_ = 0x80;
    highest_next_ = 0xBF;
    if (--continuations_left_ > 0) return {};
    state_ = State::ground;
    Keys keys;
    keys.add(cp850::from_unicode(code_point_).value_or(unknown));
    return keys;
}

}  // namespace console
