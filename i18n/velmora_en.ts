<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="vi">
<context>
    <name>Velmora</name>
    <message>
        <source>Đỏ</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Cam</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Vàng</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Xanh lá</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Xanh ngọc</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Xanh dương</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Tím</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Hồng</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Ánh nắng</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>Trời mây</source>
        <translation>Cloudy</translation>
    </message>
    <message>
        <source>Bóng râm</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>Đèn sợi đốt</source>
        <translation>Tungsten</translation>
    </message>
    <message>
        <source>Huỳnh quang</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Studio (mặc định)</source>
        <translation>Studio (default)</translation>
    </message>
    <message>
        <source>Tự nhiên</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Làm đẹp mạnh</source>
        <translation>Strong retouch</translation>
    </message>
    <message>
        <source>Ảnh thẻ nền trắng</source>
        <translation>ID photo, white background</translation>
    </message>
    <message>
        <source>Xóa phông</source>
        <translation>Blurred background</translation>
    </message>
    <message>
        <source>Không chỉnh</source>
        <translation>No edits</translation>
    </message>
    <message>
        <source>Tuyến tính</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Tương phản nhẹ</source>
        <translation>Medium contrast</translation>
    </message>
    <message>
        <source>Tương phản mạnh</source>
        <translation>Strong contrast</translation>
    </message>
    <message>
        <source>Film mờ (fade)</source>
        <translation>Faded film</translation>
    </message>
    <message>
        <source>Sáng trong trẻo</source>
        <translation>Bright and clear</translation>
    </message>
    <message>
        <source>Máy chủ báo lỗi (%1): %2</source>
        <translation>Server error (%1): %2</translation>
    </message>
    <message>
        <source>kiểm tra mạng</source>
        <translation>check your network</translation>
    </message>
    <message>
        <source>lỗi không rõ</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Địa chỉ máy chủ không hợp lệ</source>
        <translation>Invalid server address</translation>
    </message>
    <message>
        <source>Không tìm thấy kho mật khẩu của hệ thống: phiên đăng nhập chỉ được giữ đến khi thoát ứng dụng.</source>
        <translation>No system password store found: you stay signed in only until the app quits.</translation>
    </message>
    <message>
        <source>Chưa lưu được lựa chọn nhận email</source>
        <translation>Could not save your e-mail news choice</translation>
    </message>
    <message>
        <source>Chưa xoá được tài khoản</source>
        <translation>Could not delete the account</translation>
    </message>
    <message>
        <source>Đã xoá tài khoản và toàn bộ dữ liệu trên máy chủ.</source>
        <translation>Your account and all its data on the server have been deleted.</translation>
    </message>
    <message>
        <source>Phản hồi đăng nhập không hợp lệ</source>
        <translation>Invalid sign-in response</translation>
    </message>
    <message>
        <source>Không mở được cửa sổ đăng nhập</source>
        <translation>Could not open the sign-in window</translation>
    </message>
    <message>
        <source>không rõ lý do</source>
        <translation>no reason given</translation>
    </message>
    <message>
        <source>Google từ chối: </source>
        <translation>Google refused: </translation>
    </message>
    <message>
        <source>Đã nhận phản hồi đăng nhập. Bạn có thể đóng trang này.</source>
        <translation>Sign-in received. You can close this page.</translation>
    </message>
    <message>
        <source>Không đọc được ảnh logo</source>
        <translation>Could not read the logo image</translation>
    </message>
</context>
</TS>
