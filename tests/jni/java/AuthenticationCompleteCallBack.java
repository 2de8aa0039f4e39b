package com.sdk.tavrel.realnameauthentication.callback;

public interface AuthenticationCompleteCallBack {
    void AuthenticationSuccess(int code);
    void AuthenticationFail();
}
