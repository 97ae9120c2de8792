#pragma once

#include "online/client/backend_client.h"

#include <string>

namespace online {

// A node of the database by path, as the online features name them: a child by name, a new child
// under a push key, and the calls of the client on this path.
class DatabaseReference {
public:
    DatabaseReference(BackendClient& client, std::string path) : client_(&client), path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    // The last name of the path.
    std::string Key() const;
    DatabaseReference Child(const std::string& name) const;
    // A new child under a fresh push key.
    DatabaseReference Push() const;

    void GetValue(BackendClient::NodeDone done) const { client_->Read(path_, std::move(done)); }
    void SetRawJsonValue(std::string json, BackendClient::Done done) const {
        client_->Write(path_, std::move(json), std::move(done));
    }
    void TakeValue(BackendClient::NodeDone done) const { client_->Take(path_, std::move(done)); }
    void RemoveValue(BackendClient::Done done) const { client_->Delete(path_, std::move(done)); }
    ChildListener ChildAdded(BackendClient::ChildHandler handler) const {
        return client_->ListenChildAdded(path_, std::move(handler));
    }

private:
    BackendClient* client_;
    std::string path_;
};

} // namespace online
