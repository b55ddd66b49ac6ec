/*
 * Routes creation, activation and component attachment through the World singleton, so an object
 * changes none of that state here by itself.
 */
#include "Engine/Core/GameObject.h"

#include "Engine/Core/World.h"

namespace Engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject& GameObject::Create(std::string name) { return World::Get().CreateObject(std::move(name)); }

void GameObject::SetActive(bool active) { World::Get().SetActive(*this, active); }

void GameObject::Attach(std::shared_ptr<Component> component) { World::Get().Attach(*this, std::move(component)); }

} // namespace Engine
