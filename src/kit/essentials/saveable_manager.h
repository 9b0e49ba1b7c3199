#pragma once

#include "kit/essentials/save_manager.h"
#include "kit/essentials/singleton_component.h"

namespace quendale {

// A placed singleton that takes part in saving for as long as it lives.
template <class T>
class SaveableManager : public SingletonComponent<T>, public ISaveable {
protected:
    void OnCreate() override {
        SingletonComponent<T>::OnCreate();
        if (SaveManager* saves = SaveManager::Instance()) saves->Register(*this);
    }

    void OnDestroy() override {
        SingletonComponent<T>::OnDestroy();
        if (!SaveManager::Exists()) return;
        SaveManager::Instance()->Save(*this);
        SaveManager::Instance()->Unregister(*this);
    }
};

}  // namespace quendale
