#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// An object of the Java layer. Every call looks its method up anew, on the calling thread; a
/// method that is missing or throws gives the empty text, 0 or nothing.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    /// Calls `String method()`.
    virtual std::string callString(const std::string& method) = 0;
    /// Calls `int method()`.
    virtual int callInt(const std::string& method) = 0;
    /// Calls `void method()`.
    virtual void callVoid(const std::string& method) = 0;
    /// Calls `void method(String)`.
    virtual void callVoid(const std::string& method, const std::string& argument) = 0;
};

/// What `static Object accessor()` of the class with this dot-separated name returns.
/// Null when the process has no JVM, or the class, the accessor or the object is missing.
std::unique_ptr<JavaObject> findJavaObject(const std::string& className, const std::string& accessor);

/// Has `source` answer findJavaObject in place of the JVM; empty restores the JVM.
void setJavaObjectSource(std::function<std::unique_ptr<JavaObject>()> source);

} // namespace engine
