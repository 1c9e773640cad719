#include "map/overlay_render.h"

#include "map/overlay_scene.h"
#include "platform/canvas/draw_modes.h"

#include <QPainter>
#include <array>
#include <cstdint>
#include <memory>

namespace vimra {
namespace {

// Row y of a hatch: bit x is set where the hatch has a line at (x, y), both modulo 8.
using Hatch = std::array<std::uint8_t, 8>;

// The hatches exactly as Qt draws them, taken once from Qt itself.
const Hatch* hatch_of(Qt::BrushStyle style) {
    static const std::array<Hatch, 6> hatches = [] {
        std::array<Hatch, 6> out{};
        for (int i = 0; i < 6; ++i) {
            QImage cell(8, 8, QImage::Format_ARGB32_Premultiplied);
            cell.fill(Qt::transparent);
            QPainter(&cell).fillRect(cell.rect(), QBrush(Qt::black, static_cast<Qt::BrushStyle>(Qt::HorPattern + i)));
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if (qAlpha(cell.pixel(x, y))) out[i][y] |= static_cast<std::uint8_t>(1u << x);
        }
        return out;
    }();
    if (style < Qt::HorPattern || style > Qt::DiagCrossPattern) return nullptr;
    return &hatches[static_cast<std::size_t>(style - Qt::HorPattern)];
}

bool is_copy(int draw_mode) {
    return composition_for_draw_mode(draw_mode) == QPainter::CompositionMode_SourceOver;
}

// The raster modes on 24-bit colours: pen s, picture d.
std::uint32_t combine(int draw_mode, std::uint32_t s, std::uint32_t d) {
    switch (draw_mode) {
    case 1: return 0;
    case 2: return ~(s | d);
    case 3: return ~s & d;
    case 4: return ~s;
    case 5: return s & ~d;
    case 6: return ~d;
    case 7: return s ^ d;
    case 8: return ~(s & d);
    case 9: return s & d;
    case 10: return ~(s ^ d);
    case 11: return d;
    case 12: return ~s | d;
    case 14: return s | ~d;
    case 15: return s | d;
    case 16: return 0xFFFFFF;
    default: return s;
    }
}

bool has_fill(const SceneOp& op) {
    return op.kind == SceneOp::Kind::Polygon || op.kind == SceneOp::Kind::Circle;
}

// The operation's figure with the painter's pen and brush.
void draw_figure(QPainter& p, const SceneOp& op) {
    switch (op.kind) {
    case SceneOp::Kind::Line: p.drawLine(op.line); break;
    case SceneOp::Kind::Polyline: p.drawPolyline(op.points); break;
    case SceneOp::Kind::Polygon: p.drawPolygon(op.points, Qt::OddEvenFill); break;
    case SceneOp::Kind::Circle: p.drawEllipse(op.rect); break;
    case SceneOp::Kind::Arc: p.drawArc(op.rect, op.start16, op.span16); break;
    case SceneOp::Kind::Text: break;
    }
}

class Renderer {
public:
    Renderer(QImage& target, const QRect& area) : target_(target), area_(area) {
        target_.bits();  // detached now, so that the painter and the pixel loops share one buffer
        p_.begin(&target_);
        p_.translate(-area.topLeft());
        p_.setClipRect(area);
    }

    void run(const OverlayScene& scene) {
        for (const SceneOp& op : scene.ops) {
            if (!op.bounds.intersects(area_)) continue;
            if (op.kind == SceneOp::Kind::Text) {
                text(scene.texts[static_cast<std::size_t>(op.style)]);
            } else {
                figure(op, scene.styles[static_cast<std::size_t>(op.style)]);
            }
        }
    }

private:
    void text(const SceneText& t) {
        // Text ignores the raster mode.
        if (t.back) p_.fillRect(*t.back, t.back_colour);
        p_.setFont(t.font);
        p_.setPen(t.colour);
        p_.drawStaticText(t.at, t.text);
    }

    void figure(const SceneOp& op, const SceneStyle& st) {
        const bool copy = is_copy(st.draw_mode);
        const bool filled = has_fill(op) && st.brush.style() != Qt::NoBrush;
        const Hatch* hatch = filled ? hatch_of(st.brush.style()) : nullptr;
        if (copy && !hatch) {
            p_.setPen(st.pen);
            p_.setBrush(filled ? st.brush : QBrush());
            draw_figure(p_, op);
            return;
        }
        const QRect r = op.bounds & area_;
        if (filled) {
            cover(op, Qt::NoPen, QBrush(Qt::black));
            apply(r, st.brush.color().rgb(), st.draw_mode, hatch);
        }
        if (st.pen.style() == Qt::NoPen) return;
        if (copy) {
            p_.setPen(st.pen);
            p_.setBrush(QBrush());
            draw_figure(p_, op);
        } else {
            QPen outline = st.pen;
            outline.setColor(Qt::black);
            cover(op, outline, QBrush());
            apply(r, st.pen.color().rgb(), st.draw_mode, nullptr);
        }
    }

    // Draws what the operation covers into the scratch mask.
    void cover(const SceneOp& op, const QPen& pen, const QBrush& brush) {
        if (!mask_) {
            scratch_ = QImage(target_.size(), QImage::Format_ARGB32_Premultiplied);
            scratch_.fill(0);
            mask_ = std::make_unique<QPainter>(&scratch_);
            mask_->translate(-area_.topLeft());
            mask_->setClipRect(area_);
        }
        mask_->setPen(pen);
        mask_->setBrush(brush);
        draw_figure(*mask_, op);
    }

    // Combines each pixel of r that the mask covers (and, for a hatch, that lies on a hatch line)
    // with the colour, and clears the mask again.
    void apply(const QRect& r, QRgb colour, int draw_mode, const Hatch* hatch) {
        const std::uint32_t s = colour & 0xFFFFFFu;
        switch (draw_mode) {
        case draw_mode::kMaskPen: each_covered(r, hatch, [s](std::uint32_t d) { return s & d; }); break;
        case draw_mode::kCopyPen: each_covered(r, hatch, [s](std::uint32_t) { return s; }); break;
        default:
            each_covered(r, hatch, [s, draw_mode](std::uint32_t d) { return combine(draw_mode, s, d); });
            break;
        }
    }

    template <class Op>
    void each_covered(const QRect& r, const Hatch* hatch, Op op) {
        const int left = r.left() - area_.left();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const int row = y - area_.top();
            QRgb* d = reinterpret_cast<QRgb*>(target_.scanLine(row)) + left;
            QRgb* m = reinterpret_cast<QRgb*>(scratch_.scanLine(row)) + left;
            const unsigned lines = hatch ? (*hatch)[static_cast<std::size_t>(y & 7)] : 0xFFu;
            for (int i = 0, x = r.left(); x <= r.right(); ++i, ++x) {
                if (!m[i]) continue;
                m[i] = 0;
                if ((lines >> (x & 7)) & 1u) d[i] = 0xFF000000u | (op(d[i] & 0xFFFFFFu) & 0xFFFFFFu);
            }
        }
    }

    QImage& target_;
    QRect area_;
    QPainter p_;
    QImage scratch_;
    std::unique_ptr<QPainter> mask_;
};

}  // namespace

void render_scene(const OverlayScene& scene, QImage& target, const QRect& area) {
    Renderer(target, area).run(scene);
}

}  // namespace vimra
