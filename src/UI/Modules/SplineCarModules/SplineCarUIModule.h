#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/Math/AnimationCurve.h"
#include "StateMachines/StateMachine.h"
#include "UI/UIModuleBase.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Engine {
class Camera;
class VirtualCamera;
} // namespace Engine
namespace Korvane::Characters {
class SplineCar;
}
namespace Korvane::Logic {
class MusicalLevelLogic;
}

namespace Korvane::UI::Modules::SplineCarModules {

class ControlUI;
class EndScreenUI;
class ILevelJudgeView;
class MainUI;
class OrbitalCameraUI;
class PauseUI;

// The in-level interface of a car: the chase camera rig (this object, with the virtual camera as a
// child), the display, steering, pause menu, screenshot mode and end screen, and the phase machine
// that moves the rig through intro, playing (or cinematic) and outro.
class SplineCarUIModule : public UIModuleBase {
public:
    static constexpr const char* prefs_cameraDistance = "CameraDistance";

    // Set by the template or scene that builds it.
    Engine::Ref<OrbitalCameraUI> orbitalCameraUI;
    float MaxNoiseFreq = 3.0f;
    float MaxNoiseAmpl = 3.0f;
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    float _timeOffset_sec = 0.3f;
    float _timeOffset1_sec = 0.6f;
    float _noiseAmpl = 2.0f;
    float _noiseFreq = 2.0f;
    float _shakeLow = 0.25f;
    float _shakeMedium = 0.5f;
    float _shakeHigh = 1.0f;
    float _shakeVeryHigh = 1.6f;
    glm::vec3 _targLocalPos{0.0f, 2.17f, -4.8f};
    glm::vec3 _targLocalRot{10.0f, 0.0f, 0.0f};
    Engine::AnimationCurve _introCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _introLen = 2.0f;
    Engine::Ref<MainUI> mainUI;
    Engine::Ref<ControlUI> controlUI;
    Engine::Ref<PauseUI> pauseUI;
    Engine::Ref<Engine::Component> screenshotMenuUI; // implements IScreenshotMenu
    Engine::Ref<EndScreenUI> endScreenUI;

    Characters::SplineCar* SplineCarObj() const;
    void SetSplineCarObj(Characters::SplineCar* car);
    Logic::MusicalLevelLogic* LevelLogic() const;
    // The race's judge: the one set, else the first in the scene.
    ILevelJudgeView* Judge() const;
    void SetJudge(Engine::Component* judge) { judge_ = judge; }

    bool CanRotate() const { return canRotate_; }
    void SetCanRotate(bool canRotate) { canRotate_ = canRotate; }
    // The player flies the virtual camera (the screenshot mode): the phases leave it alone.
    bool CameraFlown() const { return cameraFlown_; }
    void SetCameraFlown(bool flown) { cameraFlown_ = flown; }
    Engine::VirtualCamera* VirtualCamera() const;
    float TimeOffset() const { return _timeOffset_sec; }
    float TimeOffset1() const { return _timeOffset1_sec; }
    float NoiseAmpl() const { return _noiseAmpl; }
    float NoisesFreq() const { return _noiseFreq; }
    float ShakeLow() const { return _shakeLow; }
    float ShakeMedium() const { return _shakeMedium; }
    float ShakeHigh() const { return _shakeHigh; }
    float ShakeVeryHigh() const { return _shakeVeryHigh; }
    glm::vec3 TargLocalPos() const { return _targLocalPos; }
    glm::vec3 TargeLocalRot() const { return _targLocalRot; }
    const Engine::AnimationCurve& IntroCurve() const { return _introCurve; }
    MainUI* MainUIObj() const;
    ControlUI* ControlUIObj() const;
    PauseUI* PauseUIObj() const;
    EndScreenUI* EndScreenUIObj() const;

    // The real camera rendering the virtual one; the first call that finds it still yields nothing.
    Engine::Camera* Cam();
    void FindCam();

    static float GetCameraDistance();
    void SetCameraDistance(float distance);
    void UpdateCameraDistance() { SetCameraDistance(GetCameraDistance()); }
    // The shake factor of the "ShakeCurrent" setting (0 for an unknown one).
    float ShakeFactor() const;

    StateMachines::StateMachine* PhaseMachine() const { return stateMachine.get(); }

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Characters::SplineCar> splineCar_;
    Engine::Ref<Engine::Component> judge_;
    Engine::Ref<Engine::Camera> _cam;
    bool canRotate_ = false;
    bool cameraFlown_ = false;
    std::unique_ptr<StateMachines::StateMachine> stateMachine;
    glm::vec3 startTargLocalPos{0.0f};
};

} // namespace Korvane::UI::Modules::SplineCarModules
