// The server's copy of the save record: a flat map of texts that it does not look into.

#include "net/client/operation.h"
#include "net/proto/player.pb.h"

void ServerAPI::LoadData(Owner* owner, const std::vector<std::string>& keys,
                         Callback<const SaveFields&> cb, Action failCb) {
    if (!IsOnline()) return CallIfSet(cb, SaveFields());
    Operation<message::DataGet> get;
    get.up.mutable_module()->Add(keys.begin(), keys.end());
    // The copy has a field for each key asked for, and no more.
    get.AtMost(message::DataGet::Down::kDataFieldNumber, std::ssize(keys));
    const auto onReply = [cb](message::DataGet::Down& down) {
        // A protobuf map has a different order in every run.
        const std::map<std::string, std::string> sorted(down.data().begin(), down.data().end());
        SaveFields fields;
        for (const auto& [key, value] : sorted) fields.Add(key, value);
        CallIfSet(cb, fields);
    };
    get.Send(*this, owner, Patience::Unlimited, onReply, OnAnyFailure(failCb));
}

void ServerAPI::SaveData(Owner* owner, const SaveFields& datas, Action cb, Action failCb) {
    if (!IsOnline()) return CallIfSet(failCb);
    Operation<message::DataSet> set;
    for (const auto& [key, value] : datas) (*set.up.mutable_data())[key] = value;
    const auto onFailure = [failCb](ServerCode) {
        LogReply("DataSet", message::DataSet::Down());
        CallIfSet(failCb);
    };
    set.Send(
        *this, owner, Patience::Unlimited, [cb](auto&) { CallIfSet(cb); }, onFailure);
}
