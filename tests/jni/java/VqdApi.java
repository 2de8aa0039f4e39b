package com.sdk.tavrel;

import com.sdk.tavrel.callback.InitCallBack;
import com.sdk.tavrel.cancelaccount.callback.CancelAccountCompleteCallBack;
import com.sdk.tavrel.payment.wx.callback.WXCallBack;
import com.sdk.tavrel.realnameauthentication.callback.AuthenticationCompleteCallBack;
import java.util.ArrayList;
import java.util.List;

/** A risk-control SDK for the tests: it answers on threads of its own, and throws when told to. */
public final class VqdApi {
    private static final VqdApi instance = new VqdApi();
    private static final List<Thread> answers = new ArrayList<>();
    private static String mode = "ok";
    private static int lastAgreement;

    public static VqdApi getInstance() { return instance; }

    public static synchronized void setMode(String newMode) { mode = newMode; }

    /** Waits until every answer so far has been given. */
    public static void join() throws InterruptedException {
        List<Thread> started;
        synchronized (VqdApi.class) {
            started = new ArrayList<>(answers);
            answers.clear();
        }
        for (Thread thread : started) thread.join();
    }

    public static synchronized int lastAgreement() { return lastAgreement; }

    public static String echo(String text, int number, long big, double fraction, boolean flag) {
        return text + "|" + number + "|" + big + "|" + fraction + "|" + flag;
    }

    public static long twice(long number) { return 2 * number; }

    public static void fail(String message) { throw new IllegalStateException(message); }

    public void initSdk(Object activity, InitCallBack callBack) {
        if (mode.equals("throw")) throw new IllegalStateException("the SDK refuses to start");
        answer(() -> {
            if (activity == null) callBack.onInitFail(3);
            else callBack.onInitSuccess("ready st=secret-session");
        });
    }

    public void setAuthenticationView(Object activity, AuthenticationCompleteCallBack callBack) {
        answer(() -> {
            callBack.AuthenticationSuccess(18);
            callBack.AuthenticationFail();
        });
    }

    public void setWxLogin(Object activity, WXCallBack callBack) {
        if (mode.equals("throw")) throw new IllegalStateException("the messenger is not installed");
        boolean refuses = mode.equals("refuse");
        answer(() -> {
            if (refuses) callBack.onFail(-2);
            else callBack.onSuccess();
        });
    }

    public void cancelAccountShow(Object activity, CancelAccountCompleteCallBack callBack) {
        if (mode.equals("throw")) throw new IllegalStateException("the account view cannot open");
        boolean refuses = mode.equals("refuse");
        answer(() -> {
            if (refuses) callBack.CancelAccountFail();
            else callBack.CancelAccountSuccess();
        });
    }

    public String getUser() {
        if (mode.equals("throw")) throw new IllegalStateException("no user yet");
        return "{\"useDays\":4,\"userId\":true,\"token\":\"user-secret\"}";
    }

    public synchronized void openAgreement(Object activity, int type) {
        synchronized (VqdApi.class) { lastAgreement = type; }
    }

    private static synchronized void answer(Runnable work) {
        Thread thread = new Thread(work, "sdk-answer");
        answers.add(thread);
        thread.start();
    }
}
