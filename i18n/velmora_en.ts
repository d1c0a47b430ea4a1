<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="vi">
<context>
    <name>ProSlider</name>
    <message>
        <source>Nhấp đúp vào tên hoặc nút tròn để đặt lại</source>
        <translation>Double-click the name or the knob to reset</translation>
    </message>
    <message>
        <source>Bấm vào số để nhập giá trị</source>
        <translation>Click the number to type a value</translation>
    </message>
</context>
<context>
    <name>SectionResetButton</name>
    <message>
        <source>Đặt lại “%1”</source>
        <translation>Reset “%1”</translation>
    </message>
    <message>
        <source>Đặt lại “%1” cho %2 ảnh đang chọn</source>
        <translation>Reset “%1” for %2 selected photos</translation>
    </message>
</context>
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
        <source>Phím tắt</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Di chuyển</source>
        <translation>Navigate</translation>
    </message>
    <message>
        <source>Trang ảnh của dự án</source>
        <translation>Project photo grid</translation>
    </message>
    <message>
        <source>Chỉnh sửa ảnh đang chọn</source>
        <translation>Edit the selected photo</translation>
    </message>
    <message>
        <source>Ảnh trước / ảnh sau</source>
        <translation>Previous / next photo</translation>
    </message>
    <message>
        <source>Danh sách dự án</source>
        <translation>Project list</translation>
    </message>
    <message>
        <source>Dự án mới</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Nhập ảnh</source>
        <translation>Import photos</translation>
    </message>
    <message>
        <source>Chọn lọc</source>
        <translation>Culling</translation>
    </message>
    <message>
        <source>Chọn / loại / bỏ cờ</source>
        <translation>Pick / reject / unflag</translation>
    </message>
    <message>
        <source>Số sao (0 bỏ sao)</source>
        <translation>Star rating (0 clears)</translation>
    </message>
    <message>
        <source>Nhãn màu</source>
        <translation>Colour label</translation>
    </message>
    <message>
        <source>Chọn tất cả ảnh</source>
        <translation>Select all photos</translation>
    </message>
    <message>
        <source>Chỉnh sửa</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>Giữ để xem ảnh gốc</source>
        <translation>Hold to see the original</translation>
    </message>
    <message>
        <source>Hoàn tác / làm lại</source>
        <translation>Undo / redo</translation>
    </message>
    <message>
        <source>Sao chép / dán chỉnh sửa</source>
        <translation>Copy / paste edits</translation>
    </message>
    <message>
        <source>Đồng bộ sang ảnh đã chọn</source>
        <translation>Sync to selected photos</translation>
    </message>
    <message>
        <source>Đặt lại ảnh này</source>
        <translation>Reset this photo</translation>
    </message>
    <message>
        <source>Cảnh báo cháy sáng</source>
        <translation>Clipping warning</translation>
    </message>
    <message>
        <source>Vừa khung / phóng to / thu nhỏ</source>
        <translation>Fit / zoom in / zoom out</translation>
    </message>
    <message>
        <source>So sánh: tắt / kéo trượt / cạnh nhau</source>
        <translation>Compare: off / slider / side by side</translation>
    </message>
    <message>
        <source>Xuất &amp; chụp</source>
        <translation>Export &amp; capture</translation>
    </message>
    <message>
        <source>Xuất ảnh</source>
        <translation>Export photos</translation>
    </message>
    <message>
        <source>Chụp (máy ảnh có dây)</source>
        <translation>Capture (tethered camera)</translation>
    </message>
    <message>
        <source>Bảng chụp có dây</source>
        <translation>Tethering panel</translation>
    </message>
</context>
</TS>
