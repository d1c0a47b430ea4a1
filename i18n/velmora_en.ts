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
        <source>Tất cả</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Đã chọn</source>
        <translation>Picked</translation>
    </message>
    <message>
        <source>Chưa gắn cờ</source>
        <translation>Unflagged</translation>
    </message>
    <message>
        <source>Bị loại</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Trừ ảnh loại</source>
        <translation>Not rejected</translation>
    </message>
    <message>
        <source>Đã chỉnh</source>
        <translation>Edited</translation>
    </message>
    <message>
        <source>Chưa chỉnh</source>
        <translation>Unedited</translation>
    </message>
    <message>
        <source>Đã xuất</source>
        <translation>Exported</translation>
    </message>
    <message>
        <source>Chưa xuất</source>
        <translation>Not exported</translation>
    </message>
    <message>
        <source>Ảnh mờ</source>
        <translation>Blurry</translation>
    </message>
    <message>
        <source>Thời gian chụp</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>Ngày nhập</source>
        <translation>Date imported</translation>
    </message>
    <message>
        <source>Tên file</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Đánh giá</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Không chuyển được thư viện ảnh sang tài khoản; thư viện vẫn ở tệp cũ.</source>
        <translation>Could not move the photo library to your account; the library stays in its previous file.</translation>
    </message>
    <message>
        <source>Có %1 mục trong thư viện ảnh không đọc được và đã được bỏ qua. Bản gốc được giữ tại “%2”.</source>
        <translation>%1 items of the photo library could not be read and were left out. The original file is kept at “%2”.</translation>
    </message>
    <message>
        <source>Không đọc được thư viện ảnh. Tệp cũ được giữ nguyên tại “%1”; thư viện bắt đầu trống.</source>
        <translation>The photo library could not be read. The old file is kept unchanged at “%1”; the library starts empty.</translation>
    </message>
    <message>
        <source>Không đọc được thư viện ảnh “%1” và không cất được tệp sang bên; thư viện sẽ không ghi đè lên tệp này.</source>
        <translation>The photo library “%1” could not be read or set aside; the library will not write over that file.</translation>
    </message>
    <message>
        <source>Không lưu được thư viện ảnh: %1</source>
        <translation>Could not save the photo library: %1</translation>
    </message>
    <message>
        <source>%1 (bản sao %2).%3</source>
        <translation>%1 (copy %2).%3</translation>
    </message>
    <message>
        <source>Không</source>
        <translation>None</translation>
    </message>
</context>
</TS>
