// Layer 16: the general-support missions' patterns and, at zoom level 3, their texts.

#include "map/grid_reference.h"
#include "map/overlay_canvas.h"
#include "map/overlay_inputs.h"
#include "map/overlay_layers.h"
#include "platform/canvas/draw_modes.h"
#include "platform/core/colour.h"
#include "platform/core/conventions.h"
#include "platform/core/run_time_error.h"

#include <optional>

namespace vimra {
namespace {

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kTextColour = rgb(51, 102, 255);
constexpr int kLinePattern = 2;

// Radius in metres of the circular patterns "0", "1", "3" and "4".
std::optional<int> pattern_radius(int pattern) {
    switch (pattern) {
    case 0: return 200;
    case 1: return 400;
    case 3: return 1000;
    case 4: return 100;
    default: return std::nullopt;
    }
}

// The pattern number, or -1 for a text that names none.
int pattern_number(const QString& pattern) {
    const double v = numeric_value(pattern);
    return v >= 0 && v <= 4 && v == static_cast<int>(v) ? static_cast<int>(v) : -1;
}

int kilometres(const QString& reference) { return reference.left(2).trimmed().toInt(); }

void draw_pattern(OverlayCanvas& map, const State& s, const GsMission& m, double x, double y) {
    const int pattern = pattern_number(m.pattern);
    if (pattern == kLinePattern) {
        map.set_draw_width(4);
        const double h = m.line_length / 1000.0 * s.pixperkm / 2;
        if (m.line_direction == 1) {
            map.line(x - h, y, x + h, y);  // E-W
        } else {
            map.line(x, y - h, x, y + h);  // N-S, also when no direction was chosen
        }
    } else if (const auto metres = pattern_radius(pattern)) {
        map.set_draw_width(2);
        map.set_fill_style(fill_style::kTransparent);
        map.circle(x, y, round_half_even(s.pixperkm * *metres / 1000.0));
    }
}

// Four lines beside the mission, moved left near the map's eastern edge and up near its
// southern edge so that they stay on the map.
void print_text(OverlayCanvas& map, const GsMission& m, double x, double y) {
    double tx = x + 15;
    double ty = y - 20;
    if (kilometres(m.east) > 87) tx -= 230;
    if (kilometres(m.north) <= 26) ty -= 60;
    map.set_font_name(QStringLiteral("Arial"));
    map.set_font_size(12);
    map.set_font_bold(true);
    map.set_fore_colour(kTextColour);
    const QString lines[] = {m.battery, m.barrage_start, m.barrage_end,
                             QString::number(m.rate) + QStringLiteral(" / ") + QString::number(m.shells)};
    map.set_current(tx, ty);
    for (const QString& text : lines) {
        map.print(text);
        map.set_current(tx, map.current_y());
    }
}

}  // namespace

void paint_missions(OverlayCanvas& map, const OverlayInputs& in) {
    const State& s = in.s;
    if (!s.gs_shown) return;
    for (int i = 1; i <= last_mission(s); ++i) {
        map.set_fore_colour(kBlack);
        if (in.mission_deleted(i)) continue;
        const GsMission& m = s.gs_missions[static_cast<std::size_t>(i)];
        PixelPoint at;
        try {
            at = grid_to_pixel(s, m.east, m.north);
        } catch (const RunTimeError&) {
            continue;  // a reference that names no place (only from an edited file)
        }
        draw_pattern(map, s, m, at.x, at.y);
        if (s.zoom_level == 3) print_text(map, m, at.x, at.y);
    }
}

}  // namespace vimra
