#include "platform/canvas/system_colour.h"

#include "platform/core/colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace vimra {

namespace {

// System colour numbers 0..24 and the palette role that plays their part here.
constexpr QPalette::ColorRole kRoles[] = {
    QPalette::Mid,              // 0 scroll bar
    QPalette::Window,           // 1 desktop
    QPalette::Highlight,        // 2 active caption
    QPalette::Mid,              // 3 inactive caption
    QPalette::Window,           // 4 menu
    QPalette::Base,             // 5 window background
    QPalette::Shadow,           // 6 window frame
    QPalette::WindowText,       // 7 menu text
    QPalette::Text,             // 8 window text
    QPalette::HighlightedText,  // 9 caption text
    QPalette::Window,           // 10 active border
    QPalette::Window,           // 11 inactive border
    QPalette::Dark,             // 12 application workspace
    QPalette::Highlight,        // 13 highlight
    QPalette::HighlightedText,  // 14 highlight text
    QPalette::Button,           // 15 button face
    QPalette::Dark,             // 16 button shadow
    QPalette::PlaceholderText,  // 17 grey text
    QPalette::ButtonText,       // 18 button text
    QPalette::WindowText,       // 19 inactive caption text
    QPalette::Light,            // 20 button highlight
    QPalette::Shadow,           // 21 3-D dark shadow
    QPalette::Midlight,         // 22 3-D light
    QPalette::ToolTipText,      // 23 tooltip text
    QPalette::ToolTipBase,      // 24 tooltip background
};

}  // namespace

QColor resolve_colour(std::int32_t value) {
    if (!is_system_colour(value)) return to_qcolor(value);
    const auto number = static_cast<std::uint32_t>(value) & 0xFFu;
    if (number >= std::size(kRoles)) return QColor(0, 0, 0);
    if (number == 6) return QColor(0, 0, 0);  // frames are black whatever the style
    return QGuiApplication::palette().color(QPalette::Active, kRoles[number]);
}

}  // namespace vimra
