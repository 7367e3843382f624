#include "kitchen/RoutingTables.h"

namespace qf {

const std::vector<StoveRow>& RoutingTables::stoveRows() { static const std::vector<StoveRow> r; return r; }
const std::vector<MainItemRow>& RoutingTables::mainItemRows() { static const std::vector<MainItemRow> r; return r; }
const std::vector<AddOnRow>& RoutingTables::addOnRows() { static const std::vector<AddOnRow> r; return r; }
const std::vector<HolderRow>& RoutingTables::holderRows() { static const std::vector<HolderRow> r; return r; }
const std::vector<std::string_view>& RoutingTables::addOnGroups() { static const std::vector<std::string_view> r; return r; }
const std::vector<std::string_view>& RoutingTables::addOnsThatStay() { static const std::vector<std::string_view> r; return r; }
bool RoutingTables::isClass(const Component*, std::string_view) { return false; }
bool RoutingTables::isClass(const GameObject*, std::string_view) { return false; }
std::string RoutingTables::tutorialId(const TutorialSpec&, int) { return {}; }
std::string RoutingTables::lineTutorialId(TutorialLine, int) { return {}; }
int RoutingTables::currentLevel() { return 0; }
ReadyToServeItemHolder* RoutingTables::holderOf(GameObject*, Table*) { return nullptr; }

} // namespace qf
