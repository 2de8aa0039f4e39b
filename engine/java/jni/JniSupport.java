package org.lumbri.interop;

import java.lang.ref.Cleaner;
import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;
import java.nio.charset.StandardCharsets;

/**
 * What the game's JNI layer needs from Java: members found by name and by the kinds of the arguments, proxies
 * that hand their calls to native code, and texts in UTF-8. Every value crosses boxed.
 */
public final class JniSupport {
    private static final Cleaner cleaner = Cleaner.create();

    private JniSupport() {}

    /** Runs the game's handler of the proxy; a C++ failure arrives as a RuntimeException. */
    static native Object dispatch(long handler, String method, Object[] arguments);

    /** Lets go of the game's handler once its proxy is unreachable. */
    static native void release(long handler);

    /** A failure of the lookup itself, as opposed to an exception of the Java code that was called. */
    public static final class Missing extends RuntimeException {
        Missing(String message) { super(message); }
    }

    public static Class<?> findClass(String name) {
        try {
            return Class.forName(name, true, JniSupport.class.getClassLoader());
        } catch (ClassNotFoundException missing) {
            throw new Missing("there is no Java class " + name);
        }
    }

    public static Object newObject(Class<?> type, Object[] arguments) throws Throwable {
        for (Constructor<?> constructor : type.getConstructors()) {
            if (accepts(constructor.getParameterTypes(), arguments)) {
                try {
                    return constructor.newInstance(arguments);
                } catch (InvocationTargetException thrown) {
                    throw thrown.getCause();
                }
            }
        }
        throw new Missing("the Java class " + type.getName() + " has no public constructor for these arguments");
    }

    /** A static method when target is null, an instance method otherwise. */
    public static Object call(Class<?> type, Object target, String name, Object[] arguments) throws Throwable {
        Class<?> owner = target == null ? type : target.getClass();
        for (Method method : owner.getMethods()) {
            if (method.getName().equals(name) && Modifier.isStatic(method.getModifiers()) == (target == null)
                    && accepts(method.getParameterTypes(), arguments)) {
                method.trySetAccessible();
                try {
                    return method.invoke(target, arguments);
                } catch (InvocationTargetException thrown) {
                    throw thrown.getCause();
                }
            }
        }
        throw new Missing("the Java class " + owner.getName() + " has no public " + (target == null ? "static " : "")
                + "method " + name + " for these arguments");
    }

    public static Object getStatic(Class<?> type, String name) throws Throwable {
        java.lang.reflect.Field field;
        try {
            field = type.getField(name);
        } catch (NoSuchFieldException missing) {
            throw new Missing("the Java class " + type.getName() + " has no public field " + name);
        }
        if (!Modifier.isStatic(field.getModifiers()))
            throw new Missing("the Java field " + type.getName() + "." + name + " is not static");
        return field.get(null);
    }

    public static Object proxy(Class<?> type, long handler) {
        Object made = Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new Handler(handler));
        cleaner.register(made, new Release(handler));
        return made;
    }

    /** 0 null, 1 boolean, 2 int, 3 long, 4 double, 5 string, 6 any other object. */
    public static int kindOf(Object value) {
        if (value == null) return 0;
        if (value instanceof Boolean) return 1;
        if (value instanceof Integer || value instanceof Short || value instanceof Byte) return 2;
        if (value instanceof Long) return 3;
        if (value instanceof Double || value instanceof Float) return 4;
        if (value instanceof String) return 5;
        return 6;
    }

    public static boolean asBool(Object value) { return (Boolean) value; }
    public static long asLong(Object value) { return ((Number) value).longValue(); }
    public static double asDouble(Object value) { return ((Number) value).doubleValue(); }
    public static Object ofBool(boolean value) { return value; }
    public static Object ofInt(int value) { return value; }
    public static Object ofLong(long value) { return value; }
    public static Object ofDouble(double value) { return value; }
    public static String text(byte[] utf8) { return new String(utf8, StandardCharsets.UTF_8); }
    public static byte[] bytes(String text) { return text.getBytes(StandardCharsets.UTF_8); }
    public static String className(Object value) { return value.getClass().getName(); }

    public static String messageOf(Throwable thrown) {
        String message = thrown.getMessage();
        return message == null ? "" : message;
    }

    private static boolean accepts(Class<?>[] parameters, Object[] arguments) {
        if (parameters.length != arguments.length) return false;
        for (int i = 0; i < parameters.length; i++) {
            Class<?> parameter = parameters[i];
            Object argument = arguments[i];
            if (parameter.isPrimitive() ? !fits(parameter, argument) : argument != null && !parameter.isInstance(argument))
                return false;
        }
        return true;
    }

    /** The widenings that Java itself makes: an int fits a long or a double, a long a double. */
    private static boolean fits(Class<?> parameter, Object argument) {
        if (parameter == boolean.class) return argument instanceof Boolean;
        if (parameter == int.class) return argument instanceof Integer;
        if (parameter == long.class) return argument instanceof Integer || argument instanceof Long;
        if (parameter == double.class)
            return argument instanceof Integer || argument instanceof Long || argument instanceof Double;
        return false;
    }

    private static final class Handler implements InvocationHandler {
        private final long handler;

        Handler(long handler) { this.handler = handler; }

        @Override
        public Object invoke(Object proxy, Method method, Object[] arguments) {
            if (method.getDeclaringClass() == Object.class) {
                switch (method.getName()) {
                    case "equals": return proxy == arguments[0];
                    case "hashCode": return System.identityHashCode(proxy);
                    default: return proxy.getClass().getInterfaces()[0].getName() + " of the game";
                }
            }
            Object result = dispatch(handler, method.getName(), arguments == null ? new Object[0] : arguments);
            return method.getReturnType() == void.class ? null : result;
        }
    }

    private static final class Release implements Runnable {
        private final long handler;

        Release(long handler) { this.handler = handler; }

        @Override
        public void run() { release(handler); }
    }
}
