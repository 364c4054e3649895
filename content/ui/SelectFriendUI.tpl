{
 "name": "SelectFriendUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 45
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "Container",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "BgContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "BlurButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 1920,
         "height": 1080
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": []
      },
      {
       "name": "CloseButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": []
      }
     ]
    },
    {
     "name": "TabContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "TabButton1",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "SelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "children": []
        },
        {
         "name": "UnSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "children": []
        },
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "好友",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "TabButton2",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "SelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "children": []
        },
        {
         "name": "UnSelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "children": []
        },
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "附近",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      }
     ]
    },
    {
     "name": "ScrollView",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 1
      },
      {
       "type": "UIScrollView"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIGrid"
        }
       ],
       "children": []
      },
      {
       "name": "FriendWidget",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100
        }
       ],
       "children": [
        {
         "name": "HeadBgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 120
          }
         ],
         "children": [
          {
           "name": "HeadSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "children": []
          }
         ]
        },
        {
         "name": "IntimacyContainer",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100
          }
         ],
         "children": [
          {
           "name": "FriendValue1Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 40
            }
           ],
           "children": []
          },
          {
           "name": "FriendValue2Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 40
            }
           ],
           "children": []
          },
          {
           "name": "FriendValue3Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 40
            }
           ],
           "children": []
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        },
        {
         "name": "VipTitleLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "VipSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40
            }
           ],
           "children": []
          }
         ]
        },
        {
         "name": "LvTitleLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "等级",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "LvLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 40
            }
           ],
           "children": []
          }
         ]
        },
        {
         "name": "StatusTitleLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "状态",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "OfflineLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 40
            }
           ],
           "children": []
          },
          {
           "name": "OnlineLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "在线",
             "width": 200,
             "height": 40
            }
           ],
           "children": []
          }
         ]
        },
        {
         "name": "ButtonContainer",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100
          }
         ],
         "children": [
          {
           "name": "InviteButton",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 80
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "Label",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "邀请",
               "width": 200,
               "height": 40
              }
             ],
             "children": []
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "DownContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "NameInput",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 400,
         "height": 60
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "SearchButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "搜索",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "SearchOneContainer",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100
        }
       ],
       "children": [
        {
         "name": "BlurButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 1920,
           "height": 1080
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": []
        },
        {
         "name": "FriendWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100
          }
         ],
         "children": [
          {
           "name": "HeadBgSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120
            }
           ],
           "children": [
            {
             "name": "HeadSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "children": []
            }
           ]
          },
          {
           "name": "IntimacyContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "children": [
            {
             "name": "FriendValue1Label",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 40
              }
             ],
             "children": []
            },
            {
             "name": "FriendValue2Label",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 40
              }
             ],
             "children": []
            },
            {
             "name": "FriendValue3Label",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 40
              }
             ],
             "children": []
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 40
            }
           ],
           "children": []
          },
          {
           "name": "VipTitleLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ],
           "children": [
            {
             "name": "VipSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40
              }
             ],
             "children": []
            }
           ]
          },
          {
           "name": "LvTitleLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "等级",
             "width": 80,
             "height": 40
            }
           ],
           "children": [
            {
             "name": "LvLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 40
              }
             ],
             "children": []
            }
           ]
          },
          {
           "name": "StatusTitleLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "状态",
             "width": 80,
             "height": 40
            }
           ],
           "children": [
            {
             "name": "OfflineLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 40
              }
             ],
             "children": []
            },
            {
             "name": "OnlineLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "在线",
               "width": 200,
               "height": 40
              }
             ],
             "children": []
            }
           ]
          },
          {
           "name": "ButtonContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "children": [
            {
             "name": "InviteButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 200,
               "height": 80
              },
              {
               "type": "UICollider"
              },
              {
               "type": "UIButton"
              }
             ],
             "children": [
              {
               "name": "Label",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "邀请",
                 "width": 200,
                 "height": 40
                }
               ],
               "children": []
              }
             ]
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
