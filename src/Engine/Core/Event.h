#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A multicast event. Handlers may subscribe or unsubscribe (themselves or others) while it is raised:
// a handler removed during a raise is not called afterwards, one added runs from the next raise on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Subscribe(Handler handler) {
        handlers_.push_back({nextToken_, std::move(handler), true});
        return nextToken_++;
    }

    bool Unsubscribe(Token token) {
        for (auto& h : handlers_)
            if (h.token == token && h.alive) {
                h.alive = false;
                dirty_ = true;
                return true;
            }
        return false;
    }

    void Invoke(Args... args) {
        struct Raising { // also when a handler throws
            Event& e;
            explicit Raising(Event& ev) : e(ev) { ++e.raising_; }
            ~Raising() {
                if (--e.raising_ == 0 && e.dirty_) {
                    std::erase_if(e.handlers_, [](const Entry& x) { return !x.alive; });
                    e.dirty_ = false;
                }
            }
        } raising(*this);
        const size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!handlers_[i].alive) continue;
            auto handler = handlers_[i].handler; // the vector may grow while it runs
            handler(args...);
        }
    }

    void Clear() {
        for (auto& h : handlers_) h.alive = false;
        dirty_ = true;
        if (raising_ == 0) {
            handlers_.clear();
            dirty_ = false;
        }
    }

    size_t HandlerCount() const {
        size_t n = 0;
        for (auto& h : handlers_) n += h.alive ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        Token token;
        Handler handler;
        bool alive;
    };
    std::vector<Entry> handlers_;
    Token nextToken_ = 1;
    int raising_ = 0;
    bool dirty_ = false;
};

} // namespace Engine
