#pragma once
#include "Engine/Core/Event.h"
#include "UI/SettingsElemUI.h"

#include <string>
#include <vector>

namespace Engine {
class Dropdown;
}

namespace Korvane::UI {

// A setting chosen from a list: the stored string is shown as its entry's index, and a change
// writes the entry back at once. A value in no entry shows as the default index and is replaced.
class SettingsListElemUI : public SettingsElemUI {
public:
    Engine::Ref<Engine::Dropdown> dropdown; // set by its template; its options are the entries' captions

    const std::vector<std::string>& Entries() const { return entries_; }
    void Refresh() override;
    virtual void OnValueChanged(int index);

    void Start() override;
    void OnDestroy() override;

protected:
    SettingsListElemUI(std::string key, std::vector<std::string> entries, int defaultIndex = 0);
    // The list index for a stored value.
    virtual int IndexOf(const std::string& stored) const;
    // What the choice does besides being stored.
    virtual void Apply(int /*index*/) {}
    const std::string& Key() const { return key_; }
    std::string Stored() const;

private:
    std::string key_;
    std::vector<std::string> entries_;
    int defaultIndex_;
    int subscription_ = 0;
};

// Graphics quality; a choice goes through the quality manager, which stores it.
class QualityUI : public SettingsListElemUI {
public:
    QualityUI();
    void Refresh() override;
    void OnValueChanged(int index) override;
};

class BloomUI : public SettingsListElemUI {
public:
    BloomUI();
};

// Every or every second display refresh.
class VsyncUI : public SettingsListElemUI {
public:
    VsyncUI();

protected:
    void Apply(int index) override;
};

// Shown as high when the stored value is none of the four.
class CameraShakeUI : public SettingsListElemUI {
public:
    CameraShakeUI();
};

// The steering method: tilt, or taps for anything else.
class ControlUI : public SettingsListElemUI {
public:
    ControlUI();

protected:
    int IndexOf(const std::string& stored) const override;
};

// The interface language: a choice switches every text at once and raises onLanguageChanged.
// A stored value that is no language shows (and is replaced by) the language in use.
class LanguageUI : public SettingsListElemUI {
public:
    LanguageUI();
    Engine::Event<std::string> onLanguageChanged;

protected:
    int IndexOf(const std::string& stored) const override;
    void Apply(int index) override;
};

// The sound card, used from the next start: the system's default or one SDL lists. A chosen card
// that is unplugged shows as the default but stays chosen for when it is back.
class AudioDeviceUI : public SettingsListElemUI {
public:
    AudioDeviceUI();
    void Refresh() override;
    // The list's captions: "System default", then the devices.
    static std::vector<std::string> Captions(const std::vector<std::string>& entries);
};

} // namespace Korvane::UI
