#pragma once
// ICachableRequest<T>: a request that can hold one earlier response. The
// cached form of ServiceBase::SendRequest answers from it without sending.
class IRequest {
 public:
  virtual ~IRequest() = default;
};

template <class T>
class ICachableRequest : public IRequest {
 public:
  virtual void SetCache(const T& response) = 0;
  virtual const T& GetCache() const = 0;
  virtual bool IsCached() const = 0;
};
