/*
 * Runs one static reset after another, straight through and with no result or check, so keeping to
 * the precondition that no world exists is up to the caller.
 */
#include "engine/EngineStatics.h"

#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureTints.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/LayerMask.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/NetworkReachability.h"
#include "engine/services/RegionInfo.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TouchArea.h"

namespace engine {

// Each class knows its own starting values and this function holds just the list of calls, so a
// class missing from it would carry its static state from one session into the next.
void ResetEngineStatics() {
    Time::ResetStatics();
    DateTime::ResetStatics();
    Input::ResetStatics();
    Screen::ResetStatics();
    Random::ResetStatics();
    Log::ResetStatics();
    DeferredPart::ResetStatics();
    Canvas::ResetStatics();
    TouchArea::ResetStatics();
    EventSystem::ResetStatics();
    // Drops the recorded events, and with them their shared hold on the clips, and puts maxEvents
    // back to 4096, so a limit of 10 set by one session does not shorten the next one's journal.
    AudioJournal::ResetStatics();
    // Volume returns to 1 and pause to false; a session that ended paused at volume 0 would
    // otherwise pass both on.
    AudioListener::ResetStatics();
    PlayerPrefs::ResetStatics();
    DataFolder::ResetStatics();
    InstanceLock::ResetStatics();
    Services::ResetStatics();
    NetworkReachability::ResetStatics();
    RegionInfo::ResetStatics();
    MainThreadQueue::ResetStatics();
    // The render registries hold only what live worlds enabled; no world is alive here.
    Camera::ResetStatics();
    Renderer::ResetStatics();
    ParticleSystem::ResetStatics();
    TrailRenderer::ResetStatics();
    RenderSettings::ResetStatics();
    TextureTints::Clear();
    LayerMask::ResetStatics();
    Prefabs::ResetStatics();
    Resources::ResetStatics();
    RoutineFramePool::ResetStatics();
}

}  // namespace engine
