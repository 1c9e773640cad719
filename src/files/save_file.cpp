#include "files/save_file.h"

#include <QSaveFile>

namespace vimra {

bool commit_checked(QSaveFile& out) {
    if (!out.flush() || out.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;  // the temporary file goes with `out`
    }
    return out.commit();
}

}  // namespace vimra
