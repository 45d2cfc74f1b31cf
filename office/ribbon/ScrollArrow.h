// The direction an arrow button of the ribbon points to.
#pragma once

namespace AdvToolBar {

enum TScrollArrow { saLeft, saTop, saRight, saBottom, saNone };

}  // namespace AdvToolBar
