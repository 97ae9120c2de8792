#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

// The per-device key-value store of string, int and float values. A value set is visible at once;
// Save makes the store durable. Each key keeps the type it was set with: reading it as another type
// gives the default. Main thread only.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    // A value that is not finite is refused with an error line; the key keeps what it held.
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // True when every value set so far is durable.
    virtual bool Save() = 0;
};

// The values of a store held in memory; Save keeps nothing. Base of the file store.
class PreferenceTable : public Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetInt(std::string_view key, int value) override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    bool Save() override { return true; }

protected:
    const Values& values() const { return values_; }
    void ReplaceValues(Values values) { values_ = std::move(values); }

private:
    template <typename T> const T* Find(std::string_view key) const;

    Values values_;
};

// The store kept as "preferences.json" in the given folder (the data folder). Save replaces the
// file atomically and synced to disk (few, small writes), so a torn write leaves the previous file
// whole. A damaged file found at load is renamed aside with a ".damaged" suffix and the store
// starts empty.
class FilePreferences final : public PreferenceTable {
public:
    static constexpr std::string_view FileName = "preferences.json";

    explicit FilePreferences(std::filesystem::path folder);

    bool Save() override;
    std::filesystem::path FilePath() const { return folder_ / FileName; }

private:
    void Load();
    void KeepDamagedFile(const std::string& reason);

    std::filesystem::path folder_;
};

// The installed store; an in-memory PreferenceTable until SetPreferences installs another.
// SetPreferences(nullptr) restores it.
Preferences& GetPreferences();
void SetPreferences(Preferences* store);

} // namespace engine
