// Registers the fakes of the routing test kitchen so machines can copy them.
#include "kitchen/RoutingHarness.h"

namespace qf::test::routing {

QF_REGISTER_COMPONENT(FakeStove);
QF_REGISTER_COMPONENT(FakePlate);
QF_REGISTER_COMPONENT(FakeItem);
QF_REGISTER_COMPONENT(FakeReadyItem);
QF_REGISTER_COMPONENT(FakeHolder);
QF_REGISTER_COMPONENT(FakeMaker);

} // namespace qf::test::routing
