#include "app/frm_map.h"
#include "app/wire_features.h"

namespace vimra {

void wire_reports_export(FrmMap&) {}

}  // namespace vimra
