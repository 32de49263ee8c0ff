#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

// Reference-counted base of every engine object.
// A new object starts with one reference, owned by whoever made it. Factories hand
// objects out autoreleased: the deferred-release pool drops that reference at the
// end of the frame unless someone has retained the object by then.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Adds one reference.
    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Hands the creator's reference to the deferred-release pool and returns this.
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

    // How many engine objects live now, made and not yet deleted: a long run that comes back to
    // where it was shows whether it left objects behind.
    static std::size_t getLiveCount();

protected:
    Ref();

private:
    unsigned _referenceCount = 1;
};

namespace detail {

// Whether T can stop what it started on itself (a node: its actions and schedules, and those of
// its children).
template <typename T, typename = void>
struct HasCleanup : std::false_type {};
template <typename T>
struct HasCleanup<T, std::void_t<decltype(std::declval<T&>().cleanup())>> : std::true_type {};

}  // namespace detail

// Two-phase creation shared by engine classes: run `init` on a fresh object, then hand it out
// autoreleased; or, when `init` fails, let the half-made object stop what it started (through its
// `cleanup()`, when it has one) and drop the creator's reference, and return null. A failed object
// that its set-up handed to someone else lives until they let go.
template <typename T, typename Init>
T* createAutoreleased(T* object, Init&& init) {
    if (!object) return nullptr;
    if (init(object)) {
        object->autorelease();
        return object;
    }
    if constexpr (detail::HasCleanup<T>::value) object->cleanup();
    object->release();
    return nullptr;
}

// The same for objects with nothing to set up: a fresh object is handed out autoreleased.
template <typename T>
T* createAutoreleased(T* object) {
    if (object) object->autorelease();
    return object;
}

}  // namespace engine
