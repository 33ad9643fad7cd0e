#include "platform/terminal/key_decoder.h"

#include "platform/cp437.h"
#include "platform/terminal/escape_keys.h"
#include "platform/utf8.h"

namespace platform::terminal {

namespace {

constexpr char Esc = 0x1B;
// A sequence longer than this is no key of any terminal: it is dropped.
constexpr std::size_t maxSequenceLength = 32;

DecodeStep swallow(std::size_t used) {
    return {used, std::nullopt, false};
}
DecodeStep give(std::size_t used, Key key) {
    return {used, key, false};
}
DecodeStep waitForMore() {
    return {0, std::nullopt, true};
}
DecodeStep overlong(std::size_t used) {
    return {used, std::nullopt, false, true};
}

bool isParameter(unsigned char b) {
    return b >= 0x30 && b <= 0x3F;
}
bool isIntermediate(unsigned char b) {
    return b >= 0x20 && b <= 0x2F;
}
bool isFinal(unsigned char b) {
    return b >= 0x40 && b <= 0x7E;
}

// ESC [ ... from position 2: parameters, intermediates, one final byte.
DecodeStep decodeCsi(std::string_view bytes) {
    if (bytes.size() > 2 && bytes[2] == '[') {
        if (bytes.size() < 4) return waitForMore();
        return {4, linuxConsoleKey(bytes[3]), false};
    }
    std::size_t i = 2;
    while (i < bytes.size() && isParameter(static_cast<unsigned char>(bytes[i]))) ++i;
    const std::size_t paramsEnd = i;
    while (i < bytes.size() && isIntermediate(static_cast<unsigned char>(bytes[i]))) ++i;
    // Too long for any key, whether or not its end came in the same read.
    if (i >= maxSequenceLength) return overlong(i);
    if (i >= bytes.size()) return waitForMore();
    const auto final = static_cast<unsigned char>(bytes[i]);
    if (!isFinal(final)) return swallow(i); // broken off: the byte starts something new
    if (i != paramsEnd) return swallow(i + 1);
    return {i + 1, csiKey(bytes.substr(2, paramsEnd - 2), static_cast<char>(final)), false};
}

// ESC O [modifier digits] final.
DecodeStep decodeSs3(std::string_view bytes) {
    std::size_t i = 2;
    while (i < bytes.size() && isParameter(static_cast<unsigned char>(bytes[i]))) ++i;
    if (i >= maxSequenceLength) return overlong(i);
    if (i >= bytes.size()) return waitForMore();
    const auto final = static_cast<unsigned char>(bytes[i]);
    if (!isFinal(final)) return swallow(i);
    return {i + 1, ss3Key(static_cast<char>(final)), false};
}

DecodeStep decodeEscape(std::string_view bytes) {
    if (bytes.size() < 2) return waitForMore();
    if (bytes[1] == '[') return decodeCsi(bytes);
    if (bytes[1] == 'O') return decodeSs3(bytes);
    // Esc typed before another key: the Esc key, and the next byte is decoded on its own.
    return give(1, keys::Esc);
}

DecodeStep decodeControl(std::string_view bytes) {
    switch (bytes[0]) {
    case '\r':
    case '\n':
        return give(1, keys::Return);
    case '\b':
    case 0x7F:
        return give(1, keys::Backspace);
    case '\t':
    case 0x03: // Ctrl-C: the back end treats it as the interrupt key
        return give(1, Key::character(bytes[0]));
    default:
        return swallow(1);
    }
}

DecodeStep decodeText(std::string_view bytes) {
    const Utf8Step step = decodeUtf8(bytes);
    if (step.incomplete) return waitForMore();
    if (step.invalid) return swallow(step.used);
    const auto code = unicodeToCp437(step.character);
    // A character code page 437 has no glyph for, or one in the control range, is shown as '?'.
    const char ch = code && *code >= 32 ? static_cast<char>(*code) : '?';
    return give(step.used, Key::character(ch));
}

} // namespace

DecodeStep decodeNext(std::string_view bytes) {
    if (bytes.empty()) return waitForMore();
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (first == Esc) return decodeEscape(bytes);
    if (first < 0x20 || first == 0x7F) return decodeControl(bytes);
    if (first < 0x80) return give(1, Key::character(static_cast<char>(first)));
    return decodeText(bytes);
}

void KeyDecoder::feed(std::string_view bytes) {
    buffer_.append(bytes);
    decodeBuffer();
}

bool KeyDecoder::skipOverlong(std::size_t& start) {
    while (start < buffer_.size()) {
        const auto b = static_cast<unsigned char>(buffer_[start]);
        if (isParameter(b) || isIntermediate(b)) {
            ++start;
            continue;
        }
        if (isFinal(b)) ++start;
        skipping_ = false;
        return true;
    }
    return false;
}

void KeyDecoder::decodeBuffer() {
    std::size_t start = 0;
    while (start < buffer_.size()) {
        if (skipping_ && !skipOverlong(start)) break;
        if (start >= buffer_.size()) break;
        const bool lineFeedAfterCr = afterCr_ && buffer_[start] == '\n';
        afterCr_ = buffer_[start] == '\r';
        if (lineFeedAfterCr) {
            ++start;
            continue;
        }
        DecodeStep step = decodeNext(std::string_view(buffer_).substr(start));
        if (step.incomplete) break;
        if (step.key) keys_.push_back(*step.key);
        skipping_ = step.overlong;
        start += step.used;
    }
    buffer_.erase(0, start);
}

void KeyDecoder::timeout() {
    if (buffer_.size() == 1 && buffer_[0] == Esc) keys_.push_back(keys::Esc);
    buffer_.clear();
    skipping_ = false;
}

Key KeyDecoder::takeKey() {
    if (keys_.empty()) return {};
    const Key key = keys_.front();
    keys_.pop_front();
    return key;
}

} // namespace platform::terminal
