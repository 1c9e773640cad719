#include "orders/end_coordinate.h"

namespace vimra {

bool reads_as_number(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    int digits = 0;
    int points = 0;
    for (; i < t.size(); ++i) {
        if (t[i] >= u'0' && t[i] <= u'9') {
            ++digits;
        } else if (t[i] == u'.' && points == 0) {
            ++points;
        } else {
            return false;
        }
    }
    return digits > 0;
}

bool end_coord_accepted(const QString& t) {
    // mid() past the end gives the empty text, which never reads as a number.
    const bool east = reads_as_number(t.mid(0, 2)) || reads_as_number(t.mid(3, 2));
    const bool north = reads_as_number(t.right(4)) || reads_as_number(t.mid(8, 2));
    return east && north;
}

}  // namespace vimra
