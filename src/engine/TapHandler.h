// The pointer-click interface: components that answer a tap on their object.
#pragma once

namespace qf {

// Mix into a Component: class Tile : public Component, public TapHandler.
class TapHandler {
public:
    virtual ~TapHandler() = default;
    virtual void onPointerClick() = 0;
};

} // namespace qf
