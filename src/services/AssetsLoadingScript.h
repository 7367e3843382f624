// The restaurant bundle downloader: one long-lived instance holding a bundle slot per restaurant.
#pragma once

#include "engine/Component.h"

#include <string>
#include <vector>

namespace qf {

class Bundle;

// For now only the slots: the loading scene releases them. Fetching comes with the services.
class AssetsLoadingScript : public Component {
    QF_COMPONENT(AssetsLoadingScript)
public:
    // "Table 2", "Table 3" and "Table 4" are the downloaded restaurants.
    static constexpr int restaurantSlots = 3;

    static AssetsLoadingScript* instance;

    std::vector<std::string> assetBundleNames;
    std::vector<std::string> urls;
    std::vector<std::string> sceneNamesToAsseign;
    std::string versionUrl;
    // Entry i is the bundle the scene manager holds under slot i, or null.
    std::vector<const Bundle*> assetBundle = std::vector<const Bundle*>(restaurantSlots, nullptr);
    std::vector<bool> isDownloadedSpecificBundle = std::vector<bool>(restaurantSlots, false);
    int counter = 0;

    void awake() override;
    void onDestroy() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
