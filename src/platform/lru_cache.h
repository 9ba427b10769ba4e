#pragma once
// A string-keyed cache that drops the least recently used entries once it holds more than
// `capacity` entries or more than `maxCost` in total (a texture's cost is its bytes).
#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace eng {

template <class V>
class LruCache {
public:
    explicit LruCache(size_t capacity, size_t maxCost = size_t(-1))
        : capacity_(capacity ? capacity : 1), maxCost_(maxCost) {}

    // The entry, now the most recently used; nullptr when absent.
    V* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->value;
    }

    // The newest entry always stays, even when it alone costs more than maxCost.
    V& insert(const std::string& key, V value, size_t cost = 1) {
        if (auto it = index_.find(key); it != index_.end()) erase(it->second);
        while (!items_.empty() && (items_.size() >= capacity_ || cost_ + cost > maxCost_)) erase(std::prev(items_.end()));
        items_.push_front({key, std::move(value), cost});
        index_[key] = items_.begin();
        cost_ += cost;
        return items_.front().value;
    }

    void clear() {
        index_.clear();
        items_.clear();
        cost_ = 0;
    }
    size_t size() const { return items_.size(); }
    size_t cost() const { return cost_; }

private:
    struct Item {
        std::string key;
        V value;
        size_t cost;
    };
    void erase(typename std::list<Item>::iterator it) {
        cost_ -= it->cost;
        index_.erase(it->key);
        items_.erase(it);
    }
    size_t capacity_, maxCost_, cost_ = 0;
    std::list<Item> items_;
    std::unordered_map<std::string, typename std::list<Item>::iterator> index_;
};

}  // namespace eng
