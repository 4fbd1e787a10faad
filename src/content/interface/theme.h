#pragma once

#include "engine/core/math.h"

/// The look of the interface: rounded cream panels, dark brown words, and the harbour's teal as the one accent.
namespace hamletry::Theme {

constexpr Color Cream = Color::Hex(0xFCF5E6);
constexpr Color Sand = Color::Hex(0xF0E2C6);    ///< Buttons and rows on a panel.
constexpr Color Groove = Color::Hex(0xD8C5A1);  ///< Tracks, outlines and the lips of buttons.
constexpr Color Paper = Color::Hex(0xFFFFFF);
constexpr Color Ink = Color::Hex(0x4A3324);
constexpr Color FadedInk = Color::Hex(0x836B57);
constexpr Color Accent = Color::Hex(0x27899A);
constexpr Color PaleAccent = Color::Hex(0x86CCD3);  ///< What is selected.
constexpr Color Warning = Color::Hex(0xC24B3F);
constexpr Color Shade = Color::Hex(0x2B1B10);  ///< Shadows, and the veil behind a menu.

constexpr float TitleSize = 40, ButtonSize = 26, BodySize = 22, NoteSize = 20;
constexpr float PanelRadius = 30, ButtonRadius = 20;
constexpr float Margin = 16;  ///< Between a panel and the screen's edge.

/// Canvases of later layers lie on top.
enum Layer { HudLayer, MenuLayer, KeyboardLayer, LoadingLayer, NoticeLayer };

/// Glyphs of the icon font.
enum class Icon : char32_t {
    None = 0,
    Add = 0xE145,
    Back = 0xE5C4,
    Backspace = 0xE14A,
    Book = 0xEA19,
    Broom = 0xF0FF,
    Check = 0xE5CA,
    Cottage = 0xE587,
    Exit = 0xE9BA,
    Folder = 0xE2C8,
    Gamepad = 0xEA28,
    Heart = 0xE87D,
    Hide = 0xE8F5,
    Home = 0xE88A,
    Keyboard = 0xE312,
    Menu = 0xE5D2,
    Moon = 0xE51C,
    Mouse = 0xE323,
    NoPeople = 0xE510,
    OneView = 0xE04B,
    Paints = 0xE40A,
    People = 0xEA1D,
    Play = 0xE037,
    Recenter = 0xE3B4,
    Remove = 0xE15B,
    Rotate = 0xE41A,
    Save = 0xE161,
    Settings = 0xE8B8,
    Shift = 0xE5D8,
    Space = 0xE256,
    Sun = 0xE518,
    Tools = 0xEA3C,
    Touch = 0xE913,
    Trash = 0xE872,
    TwoViews = 0xE949,
};

}  // namespace hamletry::Theme
