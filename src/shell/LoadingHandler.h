// The loading scene's controller: loads the scene remembered under "SelectedSceneName" behind its bar and tips.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace qf {

class Image;
class Text;

class LoadingHandler : public Component {
    QF_COMPONENT(LoadingHandler)
public:
    LoadingHandler();
    ~LoadingHandler() override;

    // Where a load that cannot find its scene goes back to.
    static constexpr const char* fallbackScene = "Main Menu";

    Ref<Image> fillLoadingImage;
    RoutineHandle tipsCoroutine;
    Ref<Text> tipsText;
    std::vector<std::string> tipsStrings;

    void start() override;

    void loadScene(const std::string& sceneName);
    // Frees restaurant bundles that the coming scene has no room for.
    void handleAssetLoading(const std::string& sceneName);
    Routine showTips();
    Routine loadSceneThroughAsync(std::string sceneName);

    void visitFields(FieldVisitor& v) override;

private:
    // Unloads the bundles of these slots with their objects and clears their flags.
    void releaseBundles(std::initializer_list<int> slots);
    Routine reportMissingScene(std::string sceneName, std::string error);
};

} // namespace qf
