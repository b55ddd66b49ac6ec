#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Templates.h"
#include "Engine/Core/TypeName.h"

namespace Korvane::Managers {

// Base of components that exist once. The instance is found lazily, on the first lookup.
template <class T>
class SingletonMonoBeh : public Engine::Component {
public:
    // Template of one result item of the online track source's list.
    Engine::TemplateRef previewPrefab;

    static T* Instance() {
        if (T* recorded = instance.get()) return recorded;
        T* found = Engine::FindObjectOfType<T>();
        instance = found;
        if (!found)
            Engine::Log::Error("An instance of " + Engine::ShortTypeName<T>() +
                               " is needed in the scene, but there is none.");
        return found;
    }

protected:
    static inline Engine::Ref<T> instance;
};

} // namespace Korvane::Managers
