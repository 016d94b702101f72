#pragma once
// The data-access base of the player record files, whose saves can be locked: a locked save only logs.
#include "Data/File/FileDaoBase.h"

namespace game {

template <class T>
class SaveLockableFileDaoBase : public FileDaoBase<T> {
public:
    using typename FileDaoBase<T>::Record;

    void Save(Record data) override
    {
        engine::Debug::Log("@@@ UserDatas - UserDataの保存処理");
        if (isDataSaveLocked) {
            engine::Debug::Log("@@@ UserDatas - UserDataの保存処理禁止中");
            return;
        }
        FileDaoBase<T>::Save(std::move(data));
    }

    bool IsDataSaveLocked() const { return isDataSaveLocked; }
    void SetIsDataSaveLocked(bool value) { isDataSaveLocked = value; }

private:
    bool isDataSaveLocked = false;
};

} // namespace game
