#include "app/frm_map.h"
#include "app/wire_features.h"

namespace vimra {

void wire_campaign(FrmMap&) {}

}  // namespace vimra
