/*
 * Returns the address set by the build, or the default below.
 */
#include "platform/core/support_address.h"

#ifndef VIMRA_SUPPORT_ADDRESS
#define VIMRA_SUPPORT_ADDRESS "support@vimra.invalid"
#endif

namespace vimra {

QString support_address() { return QStringLiteral(VIMRA_SUPPORT_ADDRESS); }

}  // namespace vimra
