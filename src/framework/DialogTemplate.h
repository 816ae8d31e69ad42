// A dialog template: the size of a dialog and the table of its controls, in
// dialog units. With the templates' 9-point font one unit is 1.75 pixels
// across and 1.5 pixels down.
#pragma once

#include <span>
#include <string_view>

namespace tavik {

enum class ControlKind
{
    PushButton,
    DefPushButton,
    RadioButton,
    CheckBox,
    Label,      // static text
    Picture,    // static picture; with Notify it reports clicks
    ComboBox,   // drop-down list without edit field
    Edit,       // multi-line, read-only, with its own vertical scroll bar
    ScrollBar,  // vertical
    TabControl, // owner-drawn fixed tabs
};

// Control flags; any combination.
enum ControlFlag : unsigned
{
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Group = 1u << 2, // starts a group: radios up to the next group form one
    TabStop = 1u << 3,
    Notify = 1u << 4,
    AlignRight = 1u << 5,
    AlignCenter = 1u << 6, // centred both ways
};

struct ControlEntry
{
    int id; // -1 for a control that nothing addresses
    ControlKind kind;
    std::u16string_view caption;
    int x, y, width, height; // dialog units
    unsigned flags = 0;
    int picture = 0; // picture number for ControlKind::Picture
};

struct PictureSource;

struct DialogTemplate
{
    int id;
    int width, height; // dialog units
    std::u16string_view caption;
    std::span<const ControlEntry> controls;
    const PictureSource *pictures = nullptr; // for ControlKind::Picture
};

// Dialog units to pixels.
constexpr int DuToPixelsX(int du)
{
    return (du * 7 + 2) / 4;
}
constexpr int DuToPixelsY(int du)
{
    return (du * 3 + 1) / 2;
}

} // namespace tavik
