#pragma once

namespace vanta {

// clang-format off
/// The keys that reach widgets. Digits come from the main row and from the keypad alike.
enum class Key {
    space, upArrow, downArrow, leftArrow, rightArrow,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    backspace, enter, escape, deleteKey,
    unsupported,
};
// clang-format on

/// The key of an ASCII digit or letter; `Key::unsupported` for any other character.
constexpr Key keyOfCharacter(char32_t character) {
    const auto counted = [character](char32_t first, Key key) {
        return Key(int(key) + int(character - first));
    };
    if (character >= U'0' && character <= U'9')
        return counted(U'0', Key::digit0);
    if (character >= U'a' && character <= U'z')
        return counted(U'a', Key::a);
    if (character >= U'A' && character <= U'Z')
        return counted(U'A', Key::A);
    return Key::unsupported;
}

} // namespace vanta
