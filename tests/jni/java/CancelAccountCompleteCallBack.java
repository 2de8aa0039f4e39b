package com.sdk.tavrel.cancelaccount.callback;

public interface CancelAccountCompleteCallBack {
    void CancelAccountSuccess();
    void CancelAccountFail();
}
