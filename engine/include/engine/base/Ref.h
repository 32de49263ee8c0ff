#pragma once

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

protected:
    Ref() = default;

private:
    unsigned _referenceCount = 1;
};

// Two-phase creation shared by engine classes: run `init` on a fresh object, then
// hand it out autoreleased, or delete it through its virtual destructor and return null.
template <typename T, typename Init>
T* createAutoreleased(T* object, Init&& init) {
    if (object && init(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// The same for objects with nothing to set up: a fresh object is handed out autoreleased.
template <typename T>
T* createAutoreleased(T* object) {
    if (object) object->autorelease();
    return object;
}

}  // namespace engine
