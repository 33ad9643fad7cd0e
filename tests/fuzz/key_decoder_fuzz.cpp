// The terminal key decoder on raw bytes: every key is a known one, decoding never
// stalls, and the keys do not depend on how the bytes were split between reads.
#include "fuzz_check.h"
#include "platform/keys.h"
#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using platform::Key;
namespace keys = platform::keys;

// Scan codes the decoder may give: F1-F12, the cursor keys, Home, End, Page Up and Down,
// Insert and Delete.
bool knownScanCode(int code) {
    constexpr std::array<int, 10> others = {71, 72, 73, 75, 77, 79, 80, 81, 82, 83};
    return Key::extended(code).functionKeyNumber() || code == 133 || code == 134 ||
           std::find(others.begin(), others.end(), code) != others.end();
}

// One character: printable code page 437, or Return, Backspace, Tab, Ctrl-C, Esc.
bool validCharacter(const Key& key) {
    return key.charCode() >= 32 || key == keys::Return || key == keys::Backspace ||
           key == keys::Tab || key.isChar(3) || key == keys::Esc;
}

void checkKey(const Key& key) {
    if (key.isExtended()) {
        fuzz::require(knownScanCode(key.scanCode()), "an extended key has a known code");
        return;
    }
    fuzz::require(key.isCharacter(), "a key is a character or an extended key");
    fuzz::require(validCharacter(key), "a key is a known char");
}

// Feeds the bytes in pieces of the given lengths (cycled), then lets the escape delay pass.
std::vector<Key> decodeInPieces(std::string_view bytes, std::string_view lengths, bool pauses) {
    platform::terminal::KeyDecoder decoder;
    std::vector<Key> out;
    std::size_t pos = 0;
    for (std::size_t i = 0; pos < bytes.size(); ++i) {
        const std::size_t length =
            lengths.empty() ? bytes.size()
                            : 1 + static_cast<unsigned char>(lengths[i % lengths.size()]) % 8;
        decoder.feed(bytes.substr(pos, length));
        pos += length;
        if (pauses) decoder.timeout();
        while (decoder.hasKey()) out.push_back(decoder.takeKey());
    }
    decoder.timeout();
    fuzz::require(!decoder.pending(), "nothing waits after the escape delay");
    while (decoder.hasKey()) out.push_back(decoder.takeKey());
    return out;
}

// decodeNext always takes bytes or says it waits for more: the back end never spins on input.
void checkSteps(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto step = platform::terminal::decodeNext(bytes);
        if (step.incomplete) return;
        fuzz::require(step.used > 0 && step.used <= bytes.size(), "a step takes 1..n bytes");
        if (step.key) checkKey(*step.key);
        bytes.remove_prefix(step.used);
    }
}

} // namespace

// The first bytes up to a 0xFF byte choose the piece lengths; the rest is what the terminal sent.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::asText(data, size);
    const std::size_t split = input.find('\xFF');
    const std::string_view lengths = split == std::string_view::npos ? "" : input.substr(0, split);
    const std::string_view bytes =
        split == std::string_view::npos ? input : input.substr(split + 1);
    checkSteps(bytes);
    const std::vector<Key> whole = decodeInPieces(bytes, "", false);
    for (const Key& key : whole) checkKey(key);
    fuzz::require(decodeInPieces(bytes, std::string_view("\0", 1), false) == whole,
                  "byte by byte gives the same keys");
    fuzz::require(decodeInPieces(bytes, lengths, false) == whole, "any split gives the same keys");
    for (const Key& key : decodeInPieces(bytes, lengths, true)) checkKey(key);
    return 0;
}
