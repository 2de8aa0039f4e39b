package com.sdk.tavrel.callback;

public interface InitCallBack {
    void onInitSuccess(String text);
    void onInitFail(int code);
}
