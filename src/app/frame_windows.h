// The handlers of the frame driver's own windows: the start chain of videos
// (logo, intro, credits), the video window, the editor's title picture and
// the clicks through the exit pictures.
// Listed in the window table; run by the frame's dispatch.
#pragma once

void window_video_logo_input();
void window_video_intro_input();
void window_video_credits_input();
void window_video_foreground();
void window_video_input();
void window_editor_title_input();
void window_exit_picture_1_input();
void window_exit_picture_2_input();
void window_exit_picture_3_input();
void window_58_input();
