// Entry point of the quillfern executable.
#include "engine/Engine.h"

int main() {
    qf::Engine engine;
    engine.step(1.0 / 60.0);
    return 0;
}
