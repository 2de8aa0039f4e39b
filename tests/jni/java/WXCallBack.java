package com.sdk.tavrel.payment.wx.callback;

public interface WXCallBack {
    void onSuccess();
    void onFail(int code);
}
