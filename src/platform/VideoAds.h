// The engine's video-ads service: placements that are ready or not, shown with a result.
#pragma once

#include "platform/AdEvents.h"

#include <functional>
#include <string>

namespace qf {

enum class ShowResult { Finished, Skipped, Failed };

class VideoAds : public virtual AdService {
public:
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isReady(const std::string& placementId) const = 0;
    // The placement holds content that can be shown as a video.
    virtual bool hasVideoContent(const std::string& placementId) const = 0;
    // The service keeps its placements loaded itself; the callback runs on the main thread.
    virtual void show(const std::string& placementId, std::function<void(ShowResult)> finished) = 0;
};

// The engine's network-reachability query.
class Reachability : public virtual AdService {
public:
    virtual bool isReachable() const = 0;
};

} // namespace qf
