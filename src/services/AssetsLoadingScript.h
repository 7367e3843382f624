// The restaurant bundle downloader: one long-lived instance holding a bundle slot per restaurant.
#pragma once

#include "engine/Component.h"

#include <string>
#include <vector>

namespace qf {

class Bundle;

// For now the slots and scenes in the build; downloading comes with the services.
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

    // Fetches the slot's restaurant bundle. A restaurant whose scene is already in the build
    // counts as fetched at once; the caller waits for a new tap either way.
    void LoadDLCButton(int slot);

    void awake() override;
    void onDestroy() override;
    void visitFields(FieldVisitor& v) override;
};

} // namespace qf
