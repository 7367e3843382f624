#include "services/AssetsLoadingScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

namespace qf {

QF_REGISTER_COMPONENT(AssetsLoadingScript);

AssetsLoadingScript* AssetsLoadingScript::instance = nullptr;

void AssetsLoadingScript::awake() {
    if (instance && instance != this) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->setPersistent(true);
}

void AssetsLoadingScript::onDestroy() {
    if (instance == this) instance = nullptr;
}

void AssetsLoadingScript::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("assetBundleNames", assetBundleNames);
    v.field("urls", urls);
    v.field("sceneNamesToAsseign", sceneNamesToAsseign);
    v.field("versionUrl", versionUrl);
}

} // namespace qf
